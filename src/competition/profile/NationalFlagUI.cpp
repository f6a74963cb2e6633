/*
 * Listens to the stored country code from waking until destruction, and passes the manager's flag
 * for it to the image on each change.
 */
#include "competition/profile/NationalFlagUI.h"

#include "competition/profile/NationalFlagManagerSO.h"
#include "engine/content/Type.h"
#include "engine/ui/Image.h"

using namespace Engine;

void NationalFlagUI::Describe(Type<NationalFlagUI>& type) {
    type.Field("nationalFlagManagerSO", &NationalFlagUI::m_NationalFlagManagerSO);
    type.Field("nationalFlagImage", &NationalFlagUI::m_NationalFlagImage);
}

void NationalFlagUI::OnWake() {
    m_NationalFlagManagerSO->PlayerCountryCode()->onValueChanged.Add(
        {this, &NationalFlagUI::OnCountryCodeChanged});
    // A code stored earlier raises no change now, so the first flag is shown by hand. An empty
    // change will do, since the handler reads the stored value itself.
    OnCountryCodeChanged({});
}

void NationalFlagUI::OnDestroy() {
    m_NationalFlagManagerSO->PlayerCountryCode()->onValueChanged.Remove(
        {this, &NationalFlagUI::OnCountryCodeChanged});
}

void NationalFlagUI::OnCountryCodeChanged(PPrefStringVariable::Change) {
    const std::string code = m_NationalFlagManagerSO->PlayerCountryCode()->GetValue();
    m_NationalFlagImage->SetSprite(m_NationalFlagManagerSO->GetNationalFlag(code));
}
