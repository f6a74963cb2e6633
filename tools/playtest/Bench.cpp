#include <algorithm>
#include <chrono>
#include <iostream>

#include <sys/resource.h>

#include "engine/scene/Scenes.h"
#include "playtest/Commands.h"
#include "playtest/LevelView.h"
#include "playtest/Player.h"
#include "playtest/Report.h"
#include "puzzle/level/CW_LevelController.h"
#include "shell/levelloop/StateGameController.h"

using namespace Engine;

namespace Playtest {
namespace {

using Clock = std::chrono::steady_clock;

/// No level has more to play than this.
constexpr long frameLimit = 60L * 60 * 5;
/// How long a tap on Restart may take to bring the level back, or a tap on Home to open the home screen.
constexpr int restartFrames = 120;
/// The frames timed on each page of the home screen.
constexpr int homeFrames = 600;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    std::ranges::sort(values);
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

double Rounded(double milliseconds) {
    return std::round(milliseconds * 1000) / 1000;
}

/// The level with the most boxes on its board once it is in play.
int FullestLevel(const DriverOptions& options) {
    Driver driver(options);
    WaitForPlay(driver);
    const auto loop = FindOfType<VantorGames::StateGameController>();
    const int count = loop ? static_cast<int>(loop->LevelStorage()->LevelAssets().size()) : 1;

    int fullest = 1;
    size_t most = 0;
    for (int level = 1; level <= count; ++level) {
        GoToLevel(driver, level);
        WaitForPlay(driver);
        driver.Wait(2);
        const LevelView view = SeeLevel();
        const size_t boxes =
            std::ranges::count_if(view.board, [](const SlotView& slot) { return bool(slot.box); });
        if (boxes > most) {
            most = boxes;
            fullest = level;
        }
    }
    return fullest;
}

/// Lets the careful bot play the level in front of it to the end, or until that many frames have been timed.
void PlayOut(Driver& driver, const DriverOptions& options, const std::vector<double>& timed) {
    BotPlayer bot(driver, BotKind::Careful, options.seed);
    Turn turn = Turn::Moved;
    while (turn == Turn::Moved && static_cast<long>(timed.size()) < frameLimit) {
        turn = bot.MakeMove();
    }
    driver.OnFrame(nullptr);
}

/// The frames of a second launch that plays the level again with nothing drawn: the game's own work, with no
/// drawing in between to crowd its data out of the processor's caches.
std::vector<double> UpdatesWithoutDrawing(const DriverOptions& options, int level, int& errors) {
    Driver driver(options);
    GoToLevel(driver, level);
    WaitForPlay(driver);

    std::vector<double> updates;
    driver.OnFrame([&](double seconds) { updates.push_back(seconds * 1000); });
    PlayOut(driver, options, updates);
    driver.Quit();
    errors += driver.ErrorCount();
    return updates;
}

/// The home screen: the frame that opens it over the level, and the median frame of each of its pages with
/// nothing drawn.
struct HomeFigures {
    double openMs = 0;
    std::vector<std::pair<std::string, double>> pageMedians;
};

HomeFigures MeasureHome(const DriverOptions& options, int& errors) {
    Driver driver(options);
    WaitForPlay(driver);

    HomeFigures figures;
    driver.OnFrame([&](double seconds) {
        if (figures.openMs == 0 && Scenes::Find("home")) {
            figures.openMs = seconds * 1000;
        }
    });
    driver.Tap("HomeButton");
    for (int frame = 0; frame < restartFrames && figures.openMs == 0; ++frame) {
        driver.Step();
    }

    for (const auto& [tab, page] :
         {std::pair{"MainTab", "main"}, {"ShopTab", "shop"}, {"CharacterTab", "character"}}) {
        driver.OnFrame(nullptr);
        driver.Tap(tab);
        driver.Wait(1);
        std::vector<double> updates;
        driver.OnFrame([&](double seconds) { updates.push_back(seconds * 1000); });
        driver.Step(homeFrames);
        figures.pageMedians.emplace_back(page, Rounded(Percentile(updates, 0.5)));
    }
    driver.OnFrame(nullptr);
    driver.Quit();
    errors += driver.ErrorCount();
    return figures;
}

}  // namespace

bool Bench(CommandLine& line, const DriverOptions& options) {
    line.Finish();
    const int level = FullestLevel(options);

    const Clock::time_point launch = Clock::now();
    Driver driver(options);
    driver.Step();
    driver.Draw();
    const double firstFrame = Milliseconds(Clock::now() - launch);

    // The first level of a launch is built in the frame that opens the main scene, which reads all of the
    // game's content behind the loading screen.
    double firstLevelLoad = 0;
    driver.OnFrame([&](double seconds) {
        if (firstLevelLoad == 0 && FindOfType<Carrowind::CW_LevelController>()) {
            firstLevelLoad = seconds * 1000;
        }
    });
    GoToLevel(driver, level);
    WaitForPlay(driver);

    // A level's load is the frame in which it replaces the one in play, as after Restart or Next: that is
    // what the player waits for between levels.
    const Ref<Carrowind::CW_LevelController> replaced = FindOfType<Carrowind::CW_LevelController>();
    double levelLoad = 0;
    driver.OnFrame([&](double seconds) {
        const Ref<Carrowind::CW_LevelController> current = FindOfType<Carrowind::CW_LevelController>();
        if (levelLoad == 0 && current && current != replaced) {
            levelLoad = seconds * 1000;
        }
    });
    driver.Tap("RestartButton");
    for (int frame = 0; frame < restartFrames && levelLoad == 0; ++frame) {
        driver.Step();
    }
    WaitForPlay(driver);

    std::vector<double> frames;
    int drawCallsMax = 0;
    int trianglesMax = 0;
    driver.OnFrame([&](double seconds) {
        const Clock::time_point start = Clock::now();
        const RenderStats stats = driver.Draw();
        frames.push_back(seconds * 1000 + Milliseconds(Clock::now() - start));
        drawCallsMax = std::max(drawCallsMax, stats.drawCalls);
        trianglesMax = std::max(trianglesMax, stats.triangles);
    });
    PlayOut(driver, options, frames);
    driver.Quit();
    int errors = driver.ErrorCount();

    const std::vector<double> updates = UpdatesWithoutDrawing(options, level, errors);
    const HomeFigures home = MeasureHome(options, errors);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Report(std::cout, {{"level", level},
                       {"frames", frames.size()},
                       {"update_ms_median", Rounded(Percentile(updates, 0.5))},
                       {"update_ms_p99", Rounded(Percentile(updates, 0.99))},
                       {"frame_ms_median", Rounded(Percentile(frames, 0.5))},
                       {"frame_ms_p99", Rounded(Percentile(frames, 0.99))},
                       {"draw_calls_max", drawCallsMax},
                       {"triangles_max", trianglesMax},
                       {"first_frame_ms", Rounded(firstFrame)},
                       {"level_load_ms", Rounded(levelLoad)},
                       {"first_level_load_ms", Rounded(firstLevelLoad)},
                       {"home_open_ms", Rounded(home.openMs)},
                       {"home_main_update_ms_median", home.pageMedians[0].second},
                       {"home_shop_update_ms_median", home.pageMedians[1].second},
                       {"home_character_update_ms_median", home.pageMedians[2].second},
                       {"peak_rss_mb", usage.ru_maxrss / 1024}});
    return errors == 0;
}

}  // namespace Playtest
