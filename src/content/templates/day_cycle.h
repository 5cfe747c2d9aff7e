#pragma once

namespace vorlis {

class Object;

/// A `WeatherManager` with its sky, light, sun and moon, starting in the morning. Its clouds are the scene's to add.
void DayCycleTemplate(Object& object);

}  // namespace vorlis
