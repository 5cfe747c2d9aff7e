#pragma once

namespace vorlis {

class Detail;
class InitDetailFactory;
class Object;
class ResourceLoader;
struct DetailData;

/// Makes the world's form of a map part from its record.
class SpawnDetailFromMapModel {
public:
    SpawnDetailFromMapModel(const ResourceLoader& resourceLoader, const InitDetailFactory& initMapDetailFactory)
        : resourceLoader(resourceLoader), initMapDetailFactory(initMapDetailFactory) {}

    /// Throws `std::invalid_argument`, leaving nothing behind, for an unknown part or a record of the wrong class.
    Detail& SpawnDetail(Object& perent, const DetailData& detailData) const;

private:
    const ResourceLoader& resourceLoader;
    const InitDetailFactory& initMapDetailFactory;
};

}  // namespace vorlis
