// The game's error hook. Most handlers run their body under a catch-all; what fails is handed
// here with the context "function not set" and the handler simply stops, keeping the stored
// writes it made before. Nothing reaches the player; the developer finds it in the log.
#pragma once

#include <exception>
#include <string_view>

namespace lullwick {

class GeneralScript {
  public:
    static constexpr std::string_view kNoFunction = "function not set";

    static void SendExceptionEmail(std::string_view message, std::string_view function);

    // Runs `body`; a failure goes to the hook. False when it failed.
    template <class F>
    static bool CatchAll(F&& body) {
        try {
            body();
            return true;
        } catch (const std::exception& e) {
            SendExceptionEmail(e.what(), kNoFunction);
        } catch (...) {
            SendExceptionEmail("unknown failure", kNoFunction);
        }
        return false;
    }
};

}  // namespace lullwick
