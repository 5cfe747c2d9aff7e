#pragma once

namespace vorlis {

class Catalogue;

/// The catalogue that ships with the game, put together the first time it is asked for in a run.
const Catalogue& GameCatalogue();

}  // namespace vorlis
