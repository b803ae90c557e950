// A temporary directory of its own, made the current one, holding a NET-LOG.DAT of this many
// records; the benchmarks that read the station file start in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class StationFileOnDisk {
public:
    explicit StationFileOnDisk(int records) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tallyrig-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        directory = pattern;
        previous = std::filesystem::current_path();
        std::filesystem::current_path(directory);
        std::ofstream file("NET-LOG.DAT", std::ios::binary);
        for (int r = 1; r <= records; ++r)
            file << "QQ" << r << "AB,OPERATOR " << r % 997 << ",TOWN NUMBER " << r % 4001 << "\r\n";
    }
    ~StationFileOnDisk() {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(directory);
    }
    StationFileOnDisk(const StationFileOnDisk&) = delete;
    StationFileOnDisk& operator=(const StationFileOnDisk&) = delete;

private:
    std::filesystem::path directory, previous;
};
