/*
 * Shows the button object once consent can be changed, and passes a press on to the ads manager.
 */
#include "game/AdsManager/modify_consent_button.h"

#include "engine/core/game_object.h"
#include "game/AdsManager/ads_manager.h"

namespace Vantora {

void ModifyConsentButton::Start() {
  const AdsManager* ads = AdsManager::Instance();
  // The current state is asked first because the event may have fired before this component
  // started; waiting for it alone could leave the button hidden.
  if (ads && ads->IsConsentFormModificationEnabled()) {
    OnConsentFormModificationEnabled();
    return;
  }
  if (_buttonObject) _buttonObject->SetActive(false);
  enabled_ = engine::ScopedConnection::Connect(AdsManager::OnConsentFormModificationEnabled,
                                               [this] { OnConsentFormModificationEnabled(); });
}

void ModifyConsentButton::OnConsentFormModificationEnabled() {
  if (_buttonObject) _buttonObject->SetActive(true);
  // One notification is enough, so the subscription ends here.
  enabled_.Disconnect();
}

void ModifyConsentButton::OnDestroy() {
  enabled_.Disconnect();
}

void ModifyConsentButton::ButtonClick() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowConsentForm();
}

}  // namespace Vantora
