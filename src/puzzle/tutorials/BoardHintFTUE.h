#pragma once

#include <functional>
#include <vector>

#include "engine/routines/Routine.h"
#include "puzzle/tutorials/BaseFTUE.h"

class FTUETextBox;

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Carrowind {

class Board;
class BoardSlot;
class Box;

/// The shape shared by the tutorials that introduce a new kind of board piece: a second after the level's
/// start they darken the screen, show their words and light up the pieces concerned; the player's next tap,
/// anywhere, clears the hint and gives the board back. Each kind says which pieces it lights and what proves
/// the lesson.
class BoardHintFTUE : public BaseFTUE {
public:
    static void Describe(Engine::Type<BoardHintFTUE>& type);

    void Init() override;

    bool IsHintShowing() const { return isHintShowing; }
    bool HasEnded() const { return endFTUE; }

protected:
    void OnFrame() override;

    /// Lights up this kind's pieces as the hint shows.
    virtual void LightUp() = 0;
    /// Puts back on "Default" whatever LightUp lit besides the boxes on the remembered slots.
    virtual void PutOutOthers() {}

    /// Lights every box on the board that passes the test, walking column by column and place by place from
    /// the front, and remembers its slot.
    void LightBoxes(const std::function<bool(const Box&)>& test);

    Engine::Ref<Board> GetBoard() const { return board; }

private:
    Engine::Routine ShowHint();
    void ClearHint();

    Engine::Ref<Board> board;
    Engine::Ref<FTUETextBox> textBox;
    std::vector<Engine::Ref<BoardSlot>> litSlots;
    bool isHintShowing = false;
    bool endFTUE = false;
};

}  // namespace Carrowind
