// Makes the pictures of the README: each runs a short net on the headless device and draws
// the screen as it stands when its script ends.
//
//   screen_pictures DIRECTORY [NAME...]     writes DIRECTORY/NAME.svg, every picture by default
//
// A new picture is a function that takes the console to its screen and a line in kPictures,
// with a text its screen must show: a script that no longer reaches its screen (after a
// screen changed) fails instead of drawing the wrong one.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness/scenario.h"
#include "pictures/screen_svg.h"

namespace {

// A small net's station file: the stations answer to the last characters of their calls.
void StartNet(Scenario& s) {
    s.stationFile({"QQ1ABC,ANNA,NORTHTOWN", "QQ2DEF,BOB,SOUTHTOWN", "QQ3GHI,EVA,EASTON",
                   "QQ4JKL,CARL,NORTHTOWN", "QQ9XYZ,DORA,WESTTOWN"});
    s.start();
}

// Confirms the station the confirmation screen shows and gives its traffic items.
void ConfirmWithTraffic(Scenario& s, const std::vector<std::string>& items) {
    s.enter();
    for (const std::string& item : items) s.type(item).enter();
    s.enter();
}

void MainScreen(Scenario& s) {
    StartNet(s);
    s.f2().type("12").enter();
    s.type("ABC").enter().type("DEF").enter().enter();
    ConfirmWithTraffic(s, {"SOUTHTOWN"});
    ConfirmWithTraffic(s, {});
    s.type("GHI").enter().type("JKL").enter().type("QQ5N");
}

void Confirmation(Scenario& s) {
    StartNet(s);
    s.type("ABC").enter().type("GHI").enter().enter();
}

void Alert(Scenario& s) {
    StartNet(s);
    s.type("ABC").enter().enter();
    ConfirmWithTraffic(s, {"XYZ"});
    s.type("XYZ").enter().enter().enter();
}

void CheckInList(Scenario& s) {
    StartNet(s);
    s.type("ABC").enter().type("DEF").enter().type("GHI").enter().enter();
    ConfirmWithTraffic(s, {"SOUTHTOWN", "QQ9XYZ"});
    ConfirmWithTraffic(s, {});
    ConfirmWithTraffic(s, {"WESTTOWN"});
    s.alt('L');
}

struct Picture {
    const char* name;
    void (*script)(Scenario&);
    const char* shows;
};

const Picture kPictures[] = {
    {"main-screen", MainScreen, "ENTER CALL? QQ5N_"},
    {"confirmation", Confirmation, "QQ1ABC, ANNA IN NORTHTOWN"},
    {"alert", Alert, "DORA CALL ANNA, QQ1ABC.  HE IS LOOKING FOR YOU"},
    {"check-in-list", CheckInList, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD!"},
};

bool Wanted(const Picture& picture, const std::vector<std::string>& names) {
    return names.empty() || std::find(names.begin(), names.end(), picture.name) != names.end();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: screen_pictures DIRECTORY [NAME...]\n");
        return 2;
    }
    // Each net runs in a temporary directory of its own.
    std::filesystem::path directory = std::filesystem::absolute(argv[1]);
    std::error_code ignored;  // a directory that cannot be made shows when its files cannot
    std::filesystem::create_directories(directory, ignored);
    std::vector<std::string> names(argv + 2, argv + argc);
    for (const std::string& name : names) {
        if (std::none_of(std::begin(kPictures), std::end(kPictures),
                         [&](const Picture& picture) { return name == picture.name; })) {
            std::fprintf(stderr, "screen_pictures: no picture named '%s'\n", name.c_str());
            return 2;
        }
    }
    for (const Picture& picture : kPictures) {
        if (!Wanted(picture, names)) continue;
        std::string svg;
        {
            Scenario s;
            picture.script(s);
            if (s.screenText().find(picture.shows) == std::string::npos) {
                std::fprintf(stderr, "screen_pictures: %s does not show \"%s\":\n%s", picture.name,
                             picture.shows, s.screenText().c_str());
                return 1;
            }
            svg = ScreenSvg(s.device.presented);
        }
        std::filesystem::path file = directory / (std::string(picture.name) + ".svg");
        std::ofstream out(file, std::ios::binary);
        out << svg;
        out.close();
        if (!out) {
            std::fprintf(stderr, "screen_pictures: cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
