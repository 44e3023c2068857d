/*
 * Looks up a scene's texts by their Indonesian key, in the language the player's record names at
 * that moment. Creation finds the controller on the same node, fills the language-to-column map
 * and loads the table; destruction empties the table. Lookups read the language anew each time, so
 * a language change needs no reload: ChangeLanguage only tells the registered listeners, and the
 * record must already hold the new language if they are to fetch the new texts.
 */
#include "localization/LocalizationManager.h"

#include <algorithm>

#include "core/RootController.h"
#include "localization/LocalizationTextCollection.h"
#include "localization/ScreenLanguage.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "record/SaveDataHelper.h"

namespace tavik {

void LocalizationManager::describe(TypeBuilder<LocalizationManager>& t) {
    t.operation("ChangeLanguage", &LocalizationManager::ChangeLanguage);
}

void LocalizationManager::created() {
    localizedDictionary.clear();
    languageIndex.clear();
    listenerList.clear();
    controller = getComponent<RootController>();
    if (!controller)
        log::warning("LocalizationManager on \"", node().path(), "\" has no RootController beside it");
    // The numbers are positions in a key's Texts array, whose order
    // LocalizationTextCollection::dictionary() sets; change both together.
    languageIndex.emplace(ScreenLanguage::INDONESIA, 0);
    languageIndex.emplace(ScreenLanguage::ENGLISH, 1);
    languageIndex.emplace(ScreenLanguage::KOREA, 2); // our table has a Korean column
    LoadDictionary();
}

void LocalizationManager::destroyed() {
    RemoveDictionary();
}

void LocalizationManager::LoadDictionary() {
    const ResourceLoader* resources = services().resources;
    auto text = resources ? resources->loadText(RESOURCE_PATH) : std::nullopt;
    if (!text) {
        log::contentError(RESOURCE_PATH, 0, "the text table is missing; every text lookup gives \"\"");
        return;
    }
    std::string error;
    auto table = LocalizationTextCollection::parse(*text, &error);
    if (!table) {
        log::contentError(RESOURCE_PATH, 0, "the text table cannot be read: " + error);
        return;
    }
    auto loaded = table->dictionary();
    // Replaces the whole map even after an early stop, so the rows before the stopping row stay
    // usable.
    localizedDictionary = std::move(loaded.texts);
    if (loaded.stoppedAt > 0)
        log::contentError(RESOURCE_PATH, loaded.stoppedAt,
                          loaded.problem + "; the rows from here on are not loaded");
}

std::string LocalizationManager::currentLanguage() const {
    SaveDataHelper* helper = controller ? controller->saveDataHelper.get() : nullptr;
    return helper ? helper->CurrentSaveData.Language : std::string();
}

std::string LocalizationManager::GetText(const std::string& id) const {
    auto entry = localizedDictionary.find(id);
    if (entry == localizedDictionary.end()) return {};
    const auto& texts = entry->second;
    auto column = languageIndex.find(currentLanguage());
    if (column == languageIndex.end()) return texts[0]; // null or unknown: the scene's own text
    const std::string& text = texts[static_cast<std::size_t>(column->second)];
    // Only Korean falls back to the key; an empty English text is returned as it is.
    if (column->second == 2 && text.empty()) return texts[0]; // a row without Korean
    return text;
}

void LocalizationManager::AddListener(LocalizationManagerListener* listener) {
    if (listener) listenerList.push_back(listener);
}

void LocalizationManager::RemoveListener(LocalizationManagerListener* listener) {
    // Takes out one registration per call, so a listener added twice needs two calls; an unknown
    // pointer changes nothing.
    auto it = std::find(listenerList.begin(), listenerList.end(), listener);
    if (it != listenerList.end()) listenerList.erase(it);
}

void LocalizationManager::ChangeLanguage() {
    // careful: a listener may remove itself (or another) while it is told
    auto snapshot = listenerList;
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        LocalizationManagerListener* listener = snapshot[i];
        // A listener removed by an earlier one is not told (it may be gone); one registered twice
        // is told as often as it is still registered.
        auto seen = std::count(snapshot.begin(), snapshot.begin() + static_cast<long>(i) + 1, listener);
        // Example: a listener registered twice removes one registration during its first call. At
        // its second place in the snapshot seen is 2 but the live list holds 1, so it is skipped.
        // Until this test passes the pointer is only compared, not followed.
        if (std::count(listenerList.begin(), listenerList.end(), listener) >= seen)
            listener->OnLanguageChanged();
    }
}

} // namespace tavik
