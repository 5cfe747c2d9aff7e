/*
 * Trials of saved careers, record serialisation and localisation, each run on its component's
 * first frame with the results left in fields or logged. The serialisation trial goes full circle:
 * it builds mixed records, turns them into JSON, reads that back as base records and describes
 * each by its class.
 */
#include "diagnostics/storage_probes.h"

#include <fmt/core.h>

#include "core/catalogue/resource_loader.h"
#include "core/console/console_log.h"
#include "core/localization/cvs_localization_manager.h"
#include "core/records/json_data_serializer.h"
#include "engine/platform/log.h"

namespace vorlis {
namespace {

using Samples = std::vector<std::unique_ptr<BaseClass>>;

// Returns the record as its own class, so that the caller can set the fields which that class
// adds. The reference outlasts growth of the vector, which moves the owning pointers and not the
// records.
template <class T>
T& AddSample(Samples& samples, int baseProperty) {
    samples.push_back(std::make_unique<T>());
    samples.back()->baseProperty = baseProperty;
    return static_cast<T&>(*samples.back());
}

// Tests for the derived classes first and falls back to the base text. The third sample, if its
// class survives the trip, reads "Derived 1 Class - Base Property: 2, Derived 1 i: 999".
std::string Describe(const BaseClass& record) {
    if (const auto* derived = dynamic_cast<const DerivedClass*>(&record)) {
        return fmt::format("Derived Class - Base Property: {}, Derived Property: {}", record.baseProperty,
                           derived->derivedProperty);
    }
    if (const auto* derived = dynamic_cast<const Derived1Class*>(&record)) {
        return fmt::format("Derived 1 Class - Base Property: {}, Derived 1 i: {}", record.baseProperty, derived->i);
    }
    return fmt::format("Base Class - Base Property: {}", record.baseProperty);
}

}  // namespace

void TestCareerFileHandlerService::OnFirstFrame() {
    CareerFileHandlerService& service = careerFileHandlerService.emplace(platform, ApplicationPath::careerFolder);
    const std::vector<std::string> careers = service.GetAllCareerFileNames();
    if (careers.empty()) return LogWarning("There is no career to open");
    // Reading the card opens the career too.
    careerDemoData = service.LoadCareerDemoData(careers.front());
    // The picture is looked up in the opened career, so it must wait until the card has been read.
    if (careerDemoData) texture = service.GetTextureByName("testMap.jpg");
}

void TestSerializationExample::OnFirstFrame() {
    Samples samples;
    AddSample<BaseClass>(samples, 1);
    AddSample<DerivedClass>(samples, 2).derivedProperty = "Hello";
    AddSample<Derived1Class>(samples, 2).i = 999;

    const std::string json = JsonDataSerializer::SerializeToJsonString(samples);
    ConsoleLog::WriteLogWithoutFormatting(json);
    LogInfo(json);
    for (const auto& record : JsonDataSerializer::DeserializeJsonArray<BaseClass>(json)) {
        ConsoleLog::WriteLog(Describe(*record));
    }
}

void TestTextAsset::OnFirstFrame() {
    for (const LanguageFileInfo& file : resourceLoader->GetLanguageFiles()) LogInfo(file.languageName);
}

void TestLoccalizate::LogMess() const {
    LogInfo("localizationManager: " + localizationManager->LocalizeString("Hello [_world]"));
}

void TestLoccalizate::OnFirstFrame() {
    if (!localizationManager) return;
    // The manager may call this after the component has gone, so the callback holds a Ref and
    // tests it instead of capturing a bare `this`.
    localizationManager->changeLanguageAction = [self = Ref(*this)] {
        if (self) self->LogMess();
    };
    LogMess();
}

}  // namespace vorlis
