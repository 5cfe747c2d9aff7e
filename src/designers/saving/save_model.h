#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/console/console_log.h"
#include "core/records/json_data_serializer.h"
#include "core/storage/save_data_file_handler_service.h"

namespace vorlis {

class IDetailList;
struct DetailData;

/// What a save is made of, apart from its icon.
struct SaveContents {
    std::string json;
    SaveDataFileHandlerService::Textures textures;

    template <class Stored>
    static SaveContents Of(const Stored& record) {
        return {JsonDataSerializer::SerializeToJsonString(record), record.allTextures};
    }
};

/// The records of a window's parts, in order. The pictures that the player gave them are added to `allTextures`.
std::vector<std::unique_ptr<DetailData>> RecordParts(const IDetailList& parts,
                                                     SaveDataFileHandlerService::Textures& allTextures);

/// The record of a save, with its icon. Null, and reported, when the save is missing or cannot be read or parsed.
template <class Stored>
std::unique_ptr<Stored> ReadSave(SaveDataFileHandlerService& files, std::string_view name) {
    const std::optional<SaveItemData> save = files.GetSaveData(name, TypeFolder::Custom);
    if (!save) return nullptr;
    try {
        auto record = JsonDataSerializer::DeserializeJson<Stored>(save->JsonContent);
        record->icone = save->IconTexture;
        return record;
    } catch (const RecordError& error) {
        ConsoleLog::WriteLogError(save->SaveName + ": " + error.what(), "SaveBuildController");
        return nullptr;
    }
}

}  // namespace vorlis
