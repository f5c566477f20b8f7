// Errors a behaviour can run into. The frame loop catches them (and anything else a handler
// throws), logs them and goes on with the next frame.
#pragma once

#include <stdexcept>
#include <string>

namespace lullwick {

// An empty reference, or one to an object or component that has been destroyed, was used.
class MissingReference : public std::runtime_error {
  public:
    explicit MissingReference(const std::string& what)
        : std::runtime_error("MissingReference: " + what) {}
};

// An operation was asked for by a name its type does not have, or with the wrong argument.
class OperationError : public std::runtime_error {
  public:
    explicit OperationError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace lullwick
