// Makes the pictures of the README: each runs a short net on the headless device and draws
// the screen as it stands when its script ends.
//
//   screen_pictures DIRECTORY [NAME...]     writes DIRECTORY/NAME.svg, every picture by default
//
// A new picture is a function that takes the console to its screen and a line in kPictures.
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

struct Picture {
    const char* name;
    void (*script)(Scenario&);
};

const Picture kPictures[] = {
    {"main-screen", MainScreen},
    {"confirmation", Confirmation},
    {"alert", Alert},
};

bool Wanted(const Picture& picture, const std::vector<std::string>& names) {
    if (names.empty()) return true;
    for (const std::string& name : names) {
        if (name == picture.name) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: screen_pictures DIRECTORY [NAME...]\n");
        return 2;
    }
    // Each net runs in a temporary directory of its own.
    std::filesystem::path directory = std::filesystem::absolute(argv[1]);
    std::vector<std::string> names(argv + 2, argv + argc);
    for (const std::string& name : names) {
        bool known = false;
        for (const Picture& picture : kPictures) known = known || name == picture.name;
        if (!known) {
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
