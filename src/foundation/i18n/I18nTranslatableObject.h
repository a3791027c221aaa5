// Scene components that fill a text or a picture of their own object from a localisation key: once
// when they wake, and again whenever I18n refreshes the translated objects.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace game {

class I18nTranslatableObject : public platform::Component {
public:
    virtual void Translate() = 0;

protected:
    void Awake() override { Translate(); }
};

// Puts the text of translationKey into the platform::Text of its object.
class I18nText : public I18nTranslatableObject {
public:
    explicit I18nText(std::string key = "") : translationKey(std::move(key)) {}
    std::string translationKey;
    void Translate() override;
};

// Puts the picture of translationKey into the platform::Image of its object.
class I18nImage : public I18nTranslatableObject {
public:
    explicit I18nImage(std::string key = "") : translationKey(std::move(key)) {}
    std::string translationKey;
    void Translate() override;
};

}  // namespace game
