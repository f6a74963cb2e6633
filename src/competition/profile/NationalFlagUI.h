#pragma once

#include "core/persistence/PPrefVariables.h"
#include "engine/scene/Component.h"

class NationalFlagManagerSO;

namespace Engine {
class Image;
}

/// Shows the flag of the player's country, and follows the stored code as it changes. While no code is
/// stored, or one that the table lacks, it shows the fallback's flag.
class NationalFlagUI : public Engine::Component {
public:
    static void Describe(Engine::Type<NationalFlagUI>& type);

    /// Shows the stored code's flag, whatever the change says.
    void OnCountryCodeChanged(PPrefStringVariable::Change change);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Engine::Ref<NationalFlagManagerSO> m_NationalFlagManagerSO;
    Engine::Ref<Engine::Image> m_NationalFlagImage;
};
