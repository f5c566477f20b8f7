// The game's modules, and the one set-up of an engine that runs them. The runner, the tests,
// the benchmarks and the fuzz targets all start an engine through here, so none of them runs a
// game that differs from the one a player gets.
#pragma once

#include <cstdint>

namespace lullwick {

class Content;
class Engine;
class StoredSettings;
class TypeRegistry;

// Registers the types of the engine and of every module. Registering again changes nothing.
void RegisterAllTypes();

// Every activity's types: <folder>::RegisterTypes of each folder of src/activities/, in the order
// of their names. Written by the build from the folders (tools/scenes/activities.py), so a new
// activity's folder is all it takes.
void RegisterActivityTypes(TypeRegistry& r);

// The game's types registered, then: the stored settings, the random seed, the content and
// the folder its sounds play from. Either pointer may be null (no store, no content).
void SetUpEngine(Engine& engine, StoredSettings* settings, Content* content, uint64_t seed);

}  // namespace lullwick
