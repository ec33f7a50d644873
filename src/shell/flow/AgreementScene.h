// Asks the player, once, to accept the terms of use and the privacy policy.
#pragma once

#include "ui/core/SceneLayer.h"
#include "ui/screen/Panel.h"

class AgreementScene final : public SceneLayer {
public:
    static engine::Scene* createScene() { return sceneWith(engine::make<AgreementScene>(), SceneTag::Logo); }

    /// Whether the player has agreed before. Without a file, it writes one that says no.
    static bool checkAgreement();
    /// Records the agreement.
    static void writeFile();

    AgreementScene();

private:
    Panel addPage(int number, int z);
    void buildQuestion();
    void buildReader();
    void enableButtons(bool enabled);
    engine::Action* enablingButtons();

    void read(const std::string& address);
    void closeReader();
    void disagree();

    Panel notice_;
    Panel question_;
    Panel reader_;
    std::vector<engine::Widget*> buttons_;
};
