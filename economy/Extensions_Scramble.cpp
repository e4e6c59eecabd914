// The scrambling of saved texts, so that the record is not plain text in the store.
#include "economy/Extensions.h"

namespace vantrel {

std::u16string Extensions::EncryptDecrypt(std::u16string_view text, char16_t key) {
    std::u16string scrambled(text);
    for (char16_t& unit : scrambled) unit = static_cast<char16_t>(unit ^ key);
    return scrambled;
}

}  // namespace vantrel
