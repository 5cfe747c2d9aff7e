#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/record.h"
#include "core/storage/career_file_handler_service.h"
#include "core/storage/save_data_file_handler_service.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class CvsLocalizationManager;
class ResourceLoader;

/// Opens the first career there is, and reads its card and its picture "testMap.jpg".
class TestCareerFileHandlerService : public Behaviour {
public:
    TypePlatform platform = TypePlatform::Editor;
    std::optional<CareerFileHandlerService> careerFileHandlerService;
    std::optional<CareerDemoData> careerDemoData;
    std::shared_ptr<Texture> texture;

private:
    void OnFirstFrame() override;
};

/// Slots in which to look at what the map service reads. It fills none of them itself.
class TestMapDataFileHandlerService : public Component {
public:
    TypePlatform platform = TypePlatform::Editor;
    std::optional<SaveDataFileHandlerService> mapDataFileHandlerService;
    std::vector<std::string> mapNames;
    std::vector<std::string> texturesNames;
    std::string nameTextureForFind;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Texture> icone;
    SaveDataFileHandlerService::Textures textures;
    std::string jsonData;
    std::string nameLoadMap;
    std::optional<SaveItemData> mapItemData;
};

/// The root of the three sample records.
struct BaseClass : RecordClass<BaseClass> {
    int baseProperty = 0;

    void Fields(FieldVisitor& visit) override { visit("baseProperty", baseProperty); }
};

/// A sample record with a text.
struct DerivedClass : RecordClass<DerivedClass, BaseClass> {
    std::string derivedProperty;

    void Fields(FieldVisitor& visit) override {
        BaseClass::Fields(visit);
        visit("derivedProperty", derivedProperty);
    }
};

/// A sample record with a second number.
struct Derived1Class : RecordClass<Derived1Class, BaseClass> {
    int i = 0;

    void Fields(FieldVisitor& visit) override {
        BaseClass::Fields(visit);
        visit("i", i);
    }
};

/// Writes an array of mixed records, reads it back, and tells the console what class each came back as.
class TestSerializationExample : public Behaviour {
private:
    void OnFirstFrame() override;
};

/// Logs the names of the built-in language files.
class TestTextAsset : public Behaviour {
private:
    void OnFirstFrame() override;

    Injected<ResourceLoader> resourceLoader{*this};
};

/// Logs a greeting through the table localiser, and again whenever its language changes.
class TestLoccalizate : public Behaviour {
public:
    CvsLocalizationManager* localizationManager = nullptr;

    void LogMess() const;

private:
    void OnFirstFrame() override;
};

}  // namespace vorlis
