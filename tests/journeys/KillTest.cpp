#include <bit>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/content/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveEnvelope.h"
#include "engine/storage/SaveFiles.h"
#include "journeys/support/VirtualDisplay.h"
#include "support/Eventually.h"

using namespace Engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

const std::string carrowind = Program::Built("carrowind");

/// The player's own values, which must come back as they were stored, whenever the game was killed.
constexpr const char* playerKeys[] = {
    "AchievedLevelIndex", "Coins",           "Gems", "Medals", "PowerUp_REFRESH", "PowerUp_EXTRA_SLOT",
    "PowerUp_PICK_UP",    "PowerUp_DYNAMITE"};

/// Window pixels, from the top left, of what a player taps. In the level: Restart, Home, the settings and the
/// power-ups, which a tap uses or, with none left, buys for coins.
constexpr std::pair<int, int> levelControls[] = {{490, 47}, {407, 47}, {49, 47}};
constexpr std::pair<int, int> powerUps[] = {{82, 884}, {207, 884}, {332, 884}, {457, 884}};
constexpr int trayY = 775;
constexpr int trayX[] = {138, 270, 402};
/// On the home screen: the two gifts, the free pack, the trophy road and the dock's slots; the Shop tab and
/// its first coin offer, for gems; the Main tab and Play.
constexpr std::pair<int, int> homeButton = {407, 47};
constexpr std::pair<int, int> homeControls[] = {{73, 267}, {73, 407},  {467, 267}, {270, 267},
                                                {77, 625}, {205, 625}, {335, 625}, {463, 625}};
constexpr std::pair<int, int> shopTab = {91, 900};
constexpr std::pair<int, int> coinOffer = {95, 700};
constexpr std::pair<int, int> mainTab = {213, 900};
constexpr std::pair<int, int> playButton = {270, 774};

/// How long a game may be played before it is killed.
constexpr double longestPlaySeconds = 8;
/// SDL takes 0.2 s to believe that the focus has gone, and then the game pauses and saves.
constexpr double pauseSeconds = 0.2;
/// Enough for the first frame and the level behind the loading screen.
constexpr auto startSeconds = 2s;

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::stoi(value) : fallback;
}

/// What was stored of the player, as text, by key; and each saved-data file's records, as JSON, by name.
struct Stored {
    std::map<std::string, std::string> values;
    std::map<std::string, std::string> files;
    int halfWritten = 0;  ///< Saves cut short, whose temporary file lies beside the file that they were for.
    int betweenRenames = 0;  ///< Saves cut short after the old file was moved aside.
};

std::string AsText(const Preference& value) {
    switch (value.type) {
        case Preference::Type::Int:
            return std::to_string(value.number);
        case Preference::Type::Float:
            return fmt::format("{}", std::bit_cast<float>(value.number));
        case Preference::Type::String:
            return value.text;
    }
    return {};
}

/// The real program killed with SIGKILL while a player plays it, again and again, on one data folder.
class KillTest : public testing::Test {
protected:
    KillTest() {
        // Money to spend, and level 9, which no lesson holds, with power-ups to buy.
        Preferences::Open(data.Path());
        Preferences::SetInt("AchievedLevelIndex", 7);
        Preferences::SetFloat("Coins", 5000);
        Preferences::SetFloat("Gems", 500);
        for (const char* powerUp : {"PowerUp_REFRESH", "PowerUp_EXTRA_SLOT"}) {
            Preferences::SetInt(powerUp, 0);
        }
        Preferences::Close();
    }

    Program Start() {
        return Program({"-uSDL_VIDEODRIVER", "-uWAYLAND_DISPLAY", display.Variable(), "SDL_AUDIODRIVER=dummy",
                        carrowind, "--size", "540x960", "--seed", std::to_string(random.Range(1, 1 << 30)),
                        "--data-dir", data.Path()});
    }

    /// Runs xdotool, and tells whether it did all that it was asked.
    bool Try(const std::string& words) const {
        Program xdotool(Split(display.Variable() + " xdotool " + words, ' '));
        return xdotool.ExitStatus() == 0;
    }

    /// Waits until the window shows, and learns where it is.
    void WaitForWindow(Program& game) {
        ASSERT_TRUE(
            Eventually([&] { return !game.IsRunning() || Try("search --onlyvisible --name ^Carrowind$"); }));
        ASSERT_TRUE(game.IsRunning()) << game.Errors();
        const std::string geometry =
            display.Do("search --onlyvisible --name ^Carrowind$ getwindowgeometry --shell");
        for (const std::string& line : Split(geometry, '\n')) {
            if (line.starts_with("X=")) {
                left = std::stoi(line.substr(2));
            } else if (line.starts_with("Y=")) {
                top = std::stoi(line.substr(2));
            }
        }
        std::this_thread::sleep_for(startSeconds);
    }

    std::string At(int x, int y) const { return fmt::format("mousemove {} {}", left + x, top + y); }

    void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

    /// One thing that a player does: a drag from the tray onto the board; a power-up used or bought; a visit
    /// home for a gift or coins from the shop; a tap on a control or anywhere; or a pause, which saves, and a
    /// tap that resumes. Some kills come in the middle of that save.
    void Act(double secondsLeft) {
        switch (random.Range(0, 6)) {
            case 0:
                Try(At(trayX[random.Range(0, 3)], trayY) + " mousedown 1 " +
                    At(random.Range(170, 370), random.Range(420, 660)) + " sleep 0.15 mouseup 1");
                break;
            case 1:
                Tap(powerUps[random.Range(0, std::ssize(powerUps))]);
                break;
            case 2:
                Tap(homeButton);
                Sleep(0.7);
                if (random.Range(0, 2) == 0) {
                    Tap(homeControls[random.Range(0, std::ssize(homeControls))]);
                } else {
                    Tap(shopTab);
                    Sleep(0.7);
                    Tap(coinOffer);
                    Sleep(0.5);
                    Tap(mainTab);
                }
                Sleep(0.7);
                Tap(playButton);
                break;
            case 3:
                Tap(levelControls[random.Range(0, std::ssize(levelControls))]);
                break;
            case 4:
                Tap({random.Range(0, 540), random.Range(0, 960)});
                break;
            default:
                Try("search --maxdepth 0 --name ^ windowfocus --sync");
                if (secondsLeft < 1) {
                    // Into the save that the pause sets off.
                    Sleep(pauseSeconds + random.Range(-0.05f, 0.25f));
                    ++killsNearAPause;
                    return;
                }
                Sleep(random.Range(0.3f, 0.8f));
                Tap({270, 480});
                break;
        }
        Sleep(random.Range(0.0f, 0.3f));
    }

    void Tap(std::pair<int, int> point) { Try(At(point.first, point.second) + " click 1"); }

    void PlayAndKill(Program& game) {
        const auto end = std::chrono::steady_clock::now() +
                         std::chrono::duration<double>(random.Range(0.0f, float(longestPlaySeconds)));
        for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
            Act(std::chrono::duration<double>(end - now).count());
        }
        game.Signal(SIGKILL);
        EXPECT_EQ(game.ExitStatus(), 128 + SIGKILL) << game.Errors();
    }

    /// What a copy of the data folder holds right after the kill, read as the game reads it; each file must
    /// read without a word of trouble.
    Stored Inspect() {
        const TempFolder copy;
        fs::copy(data.Path(), copy.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::vector<std::string> troubles;
        const LogSubscription listening([&](const LogEntry& entry) {
            if (entry.kind != LogKind::Log) {
                troubles.emplace_back(entry.message);
            }
        });

        Stored stored;
        const PreferenceMap values = PreferenceFile(copy.Path()).Load();
        for (const char* key : playerKeys) {
            if (const auto found = values.find(key); found != values.end()) {
                stored.values[key] = AsText(found->second);
            }
        }

        SaveFiles::Open(copy.Path());
        for (const std::string& name : SavedFileNames(copy.Path() / "saves", stored)) {
            try {
                const auto record = SaveFiles::LoadRecord("default", {name, EncryptionType::None, ""});
                EXPECT_TRUE(record) << name;
                stored.files[name] = record ? ToJson(*record) : "";
            } catch (const SaveFileError& error) {
                ADD_FAILURE() << error.what();
            }
        }
        EXPECT_THAT(troubles, testing::IsEmpty());
        return stored;
    }

    /// The saved-data files in the folder, by name, each looked at as it lies. A save is written beside the
    /// file and renamed over it, the old one kept: so the file in place is always whole, and when a kill came
    /// between the two renames, only the old one is there.
    static std::set<std::string> SavedFileNames(const fs::path& saves, Stored& stored) {
        std::set<std::string> names;
        // Before the first pause nothing has been saved.
        if (!fs::exists(saves)) {
            return names;
        }
        for (const auto& entry : fs::directory_iterator(saves)) {
            const std::string file = entry.path().filename();
            EXPECT_THAT(file, testing::Not(testing::HasSubstr(".damaged"))) << "set aside";
            if (file.ends_with(".save")) {
                EXPECT_TRUE(SaveEnvelope::IsIntact(Files::Read(entry.path()).value_or(""))) << file;
                names.insert(file.substr(0, file.size() - std::string_view(".save").size()));
            } else if (file.ends_with(".save.previous")) {
                names.insert(file.substr(0, file.size() - std::string_view(".save.previous").size()));
            } else if (file.ends_with(".tmp")) {
                ++stored.halfWritten;
            }
        }
        for (const std::string& name : names) {
            stored.betweenRenames += !fs::exists(saves / (name + ".save"));
        }
        return names;
    }

    /// Lets the game come up on what was stored, and quit.
    void StartAgainAndQuit() {
        Program game = Start();
        WaitForWindow(game);
        game.Signal(SIGTERM);
        EXPECT_EQ(game.ExitStatus(), 0) << game.Errors();
        for (const std::string& line : Split(game.Errors(), '\n')) {
            EXPECT_TRUE(line.empty() || line.starts_with("info: ")) << line;
        }
    }

    VirtualDisplay display;
    TempFolder data;
    RandomSource random{static_cast<std::uint64_t>(FromEnvironment("CARROWIND_KILL_SEED", 1))};
    int left = 0;
    int top = 0;
    int killsNearAPause = 0;
};

}  // namespace

TEST_F(KillTest, AGameKilledAtAnyMomentStartsAgainWithWhatItHadStored) {
    const int kills = FromEnvironment("CARROWIND_KILLS", 3);
    int valuesChanged = 0;
    int filesChanged = 0;
    int halfWritten = 0;
    int betweenRenames = 0;
    Stored before;

    for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {} of seed {}", kill, FromEnvironment("CARROWIND_KILL_SEED", 1)));
        {
            Program game = Start();
            WaitForWindow(game);
            ASSERT_FALSE(HasFatalFailure());
            PlayAndKill(game);
        }

        const Stored atKill = Inspect();
        // A saved-data file, once there, is never lost: it holds the version of the last pause or the one
        // before.
        for (const auto& [name, record] : before.files) {
            EXPECT_TRUE(atKill.files.contains(name)) << name;
        }
        valuesChanged += atKill.values != before.values;
        halfWritten += atKill.halfWritten;
        betweenRenames += atKill.betweenRenames;
        for (const auto& [name, record] : atKill.files) {
            filesChanged += before.files.contains(name) && before.files.at(name) != record;
        }

        StartAgainAndQuit();
        ASSERT_FALSE(HasFatalFailure());
        const Stored afterRestart = Inspect();
        EXPECT_EQ(afterRestart.values, atKill.values);
        before = afterRestart;
    }

    std::cout << fmt::format(
        "{{\"kills\":{},\"values_changed\":{},\"files_changed\":{},\"kills_near_a_pause\":{},"
        "\"kills_while_saving\":{},\"kills_between_renames\":{},\"level\":\"{}\",\"coins\":\"{}\"}}\n",
        kills, valuesChanged, filesChanged, killsNearAPause, halfWritten, betweenRenames,
        before.values["AchievedLevelIndex"], before.values["Coins"]);
}
