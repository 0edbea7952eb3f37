#pragma once
// The names of the two remote keys that carry one platform's cross-promotion.
#include <string>

struct CrossPromoData {
  std::string m_link;   // key of the link the button opens
  std::string m_image;  // key of the picture's address

  bool operator==(const CrossPromoData&) const = default;
};
