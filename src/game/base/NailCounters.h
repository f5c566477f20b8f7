// The nail cutter's hints depend on which foot is shown and how many of its nails are cut: two
// counters that the colouring book's game manager keeps (it sits, inert, in the pet bathroom).
// The pet tools' drag only reads them, found as the first active behaviour that implements this;
// it lives here so neither activity names the other.
#pragma once

namespace lullwick {

class NailCounters {
  public:
    virtual int NailPanel() const = 0;  // which foot is shown, from 1
    virtual int CountNail() const = 0;  // nails already cut on it, from 0

  protected:
    ~NailCounters() = default;
};

}  // namespace lullwick
