#include "core/records/custom_parser.h"

#include "core/records/number_text.h"
#include "engine/ui/input_field.h"

namespace vorlis {

float CustomParser::ParseInputField(const InputField& inputField, float defaultValue) {
    return ParseFloat(inputField.GetText()).value_or(defaultValue);
}

}  // namespace vorlis
