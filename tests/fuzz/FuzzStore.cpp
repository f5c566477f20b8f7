// Arbitrary bytes as the stored-settings file: the store always opens (moving a bad file aside),
// and what is written to it afterwards reads back after a reopen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/store/StoredSettings.h"

namespace fs = std::filesystem;
using namespace lullwick;

namespace {

struct Scratch {
    Scratch() { Log::SetStderr(false); }
    ~Scratch() { fs::remove_all(dir); }
    fs::path dir = fs::temp_directory_path() / ("lullwick-fuzz-store-" + std::to_string(::getpid()));
};

const fs::path& Folder() {
    static const Scratch scratch;  // removed when the fuzzer exits
    return scratch.dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& dir = Folder();
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "settings.db";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        auto store = StoredSettings::Open(file);
        if (!store->Persistent()) std::abort();  // a bad file is moved aside, never kept in the way
        // Whatever the file held reads without trouble.
        (void)store->GetInt("TotalCoin");
        (void)store->GetFloat("SkillBarValue");
        (void)store->GetString("AdsSettings_Key");
        if (!store->SetInt("TotalCoin", 1234) || !store->SetString("Fuzz", "kept")) std::abort();
    }
    auto again = StoredSettings::Open(file);
    if (again->GetInt("TotalCoin") != 1234 || again->GetString("Fuzz") != "kept") std::abort();
    return 0;
}
