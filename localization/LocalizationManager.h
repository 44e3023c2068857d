#pragma once
// The key-value text table "Localization": the Indonesian text is the key, with its English
// and (where the table has one) Korean text. It sits on a scene's root node beside that scene's
// RootController and reads the player's language through the controller's saveDataHelper.
//
// GetText(id), by the record's Language:
//   "Indonesia"   the key itself
//   "English"     the English text
//   "Korea"       the Korean text; the key when the row has no Korean text
//   null ("") or any other value: the key, as the scenes show it before a language is chosen
// A key that is not in the table gives the empty text.
//
// Loading stops at the first row whose ID is missing or repeats another row's; the rows before
// it stay loaded. A missing or unreadable table leaves it empty. Both are logged as content
// errors of "Localization".
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "localization/LocalizationManagerListener.h"
#include "localization/LocalizationTextCollection.h"
#include "platform/ComponentRegistry.h"

namespace tavik {

class RootController;

class LocalizationManager : public Component {
public:
    static constexpr std::string_view RESOURCE_PATH = "Localization";
    static constexpr int COLUMN_COUNT = 3; // Indonesian (the key), English, Korean

    static void describe(TypeBuilder<LocalizationManager>& t);

    void LoadDictionary();
    std::string GetText(const std::string& id) const;
    void AddListener(LocalizationManagerListener* listener);
    void RemoveListener(LocalizationManagerListener* listener);
    void ChangeLanguage();
    void RemoveDictionary() { localizedDictionary.clear(); }

    LocalizationTextCollection::Dictionary localizedDictionary;
    std::map<std::string, int, std::less<>> languageIndex;
    std::vector<LocalizationManagerListener*> listenerList;
    RootController* controller = nullptr;

    // The record's language as GetText sees it ("" when there is no record holder).
    std::string currentLanguage() const;

protected:
    void created() override;
    void destroyed() override;
};

} // namespace tavik
