// SHA-256 of a byte string, for the saved copy's completion mark.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace dfcheck {

using Sha256Digest = std::array<std::uint8_t, 32>;

//   Sha256("abc") begins ba 78 16 bf
Sha256Digest Sha256(std::string_view bytes);

}  // namespace dfcheck
