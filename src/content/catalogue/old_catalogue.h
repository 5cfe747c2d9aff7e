#pragma once

namespace vorlis {

class Object;
class OldResourceLoader;
struct BuildAirplane;

/// Adds the catalogue of the earlier editor. The language files name its parts under "OldPart_NAME".
OldResourceLoader& AddOldCatalogue(Object& object);

/// A small wired aeroplane of those parts, for the editor to start with.
BuildAirplane OldSampleBuild();

}  // namespace vorlis
