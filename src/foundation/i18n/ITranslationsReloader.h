// Implemented by views that build their texts in code: they rebuild them when the language changes.
#pragma once

namespace game {

class ITranslationsReloader {
public:
    virtual ~ITranslationsReloader() = default;
    virtual void ReloadTranslations() = 0;
};

}  // namespace game
