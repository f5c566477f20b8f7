/*
 * Turns a reported failure into one warning in the log; nothing is rethrown.
 */
#include "game/base/GeneralScript.h"

#include "engine/base/Log.h"

namespace lullwick {

void GeneralScript::SendExceptionEmail(std::string_view message, std::string_view function) {
    Log::Warning("caught in a handler ({}): {}", function, message);
}

}  // namespace lullwick
