#pragma once
// What a label that follows the language implements: the key-value table's manager calls it
// after the player's language changed.
namespace tavik {

class LocalizationManagerListener {
public:
    virtual ~LocalizationManagerListener() = default;
    virtual void OnLanguageChanged() = 0;
};

} // namespace tavik
