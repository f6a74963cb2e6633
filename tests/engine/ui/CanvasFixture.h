#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Image.h"
#include "support/TestGame.h"

/// A game on a screen of 1000 x 1000 pixels, with ways to build an overlay and to read what it draws.
class CanvasFixture : public testing::Test {
protected:
    explicit CanvasFixture(std::function<void(Engine::TypeRegistry&)> registerTypes = nullptr)
        : game(std::move(registerTypes)) {
        Engine::Screen::SetSize({1000, 1000});
    }

    /// Spawns an unscaled overlay with these children, given as the inside of a YAML list, as `root`.
    void Overlay(std::string_view children) {
        root = game.Spawn(fmt::format(
            "{{rect: stretch, components: [Canvas, GraphicRaycaster], children: [{}]}}", children));
    }

    template <class T>
    Engine::Ref<T> The(std::string_view path) const {
        return root->Find(path)->GetComponent<T>();
    }

    /// The name of the object that takes the pointer there.
    static std::string HitAt(Engine::Vector2 point) {
        const auto hit = Engine::Canvases::Raycast(point);
        return hit ? hit->Name() : "";
    }

    /// The only draw list; an empty one when nothing is drawn.
    static Engine::CanvasDrawList Drawn() {
        const auto lists = Engine::Canvases::BuildDrawLists();
        EXPECT_LE(lists.size(), 1U);
        return lists.empty() ? Engine::CanvasDrawList() : lists.front();
    }

    static Engine::Rect BoundsOf(const Engine::CanvasDrawList& list) {
        Engine::Rect bounds{list.vertices.at(0).position, list.vertices.at(0).position};
        for (const Engine::CanvasVertex& vertex : list.vertices) {
            const Engine::Vector2 point = vertex.position;
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        }
        return bounds;
    }

    static testing::AssertionResult IsNear(const Engine::Rect& actual, const Engine::Rect& expected) {
        if (glm::distance(actual.min, expected.min) < 0.05f &&
            glm::distance(actual.max, expected.max) < 0.05f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << fmt::format("it is ({}, {}) to ({}, {})", actual.min.x,
                                                          actual.min.y, actual.max.x, actual.max.y);
    }

    TestGame game;
    Engine::Ref<Engine::SceneObject> root;
};
