// The four provider flows of the sign-in screen. The guest flow vouches with the device id (id and
// token alike) and fails when the device cannot give one; Facebook asks for "public_profile" and
// "email"; Sign in with Apple asks for the name and e-mail and remembers its user in "APPLE_USER";
// Google Play Games hands over a server-side access code. Scene components; main thread only.
#pragma once

#include "platform/services/SignInProviders.h"
#include "startup/auth/ProviderSignInFlow.h"

namespace game {

class GuestSignInFlow : public ProviderSignInFlow {
public:
    std::string ProviderName() const override { return "Guest"; }
    AuthProviderType ProviderTypeType() const override { return AuthProviderType::GUEST; }

protected:
    void RequestCredentials() override;
    void RequestQuickLoginCredentials() override { RequestCredentials(); }
};

class FacebookSignInFlow : public ProviderSignInFlow {
public:
    std::string ProviderName() const override { return "Facebook"; }
    AuthProviderType ProviderTypeType() const override { return AuthProviderType::FACEBOOK; }
    bool IsAvailable() const override { return platform::FacebookLogin::Get().IsAvailable(); }

protected:
    void Start() override;
    void RequestCredentials() override;
    void RequestQuickLoginCredentials() override;

private:
    void SucceedWithCurrentToken(const std::string& failure);
};

class AppleSignInFlow : public ProviderSignInFlow {
public:
    std::string ProviderName() const override { return "AppleID"; }
    AuthProviderType ProviderTypeType() const override { return AuthProviderType::APPLE_ID; }
    bool IsAvailable() const override { return platform::AppleSignIn::Get().IsSupported(); }

protected:
    void RequestCredentials() override;
    void RequestQuickLoginCredentials() override;

private:
    void HandleLoginResult(const platform::AppleSignInOutcome& outcome);
};

class GooglePlayGamesSignInFlow : public ProviderSignInFlow {
public:
    std::string ProviderName() const override { return "Google Play Games"; }
    AuthProviderType ProviderTypeType() const override { return AuthProviderType::GOOGLE_PLAY_GAMES; }
    bool IsAvailable() const override { return platform::GooglePlayGames::Get().IsAvailable(); }

protected:
    void Start() override;
    void RequestCredentials() override;
    void RequestQuickLoginCredentials() override { RequestCredentials(); }
};

}  // namespace game
