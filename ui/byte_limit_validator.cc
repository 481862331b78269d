#include "ui/byte_limit_validator.h"

namespace mindwick {

QValidator::State ByteLimitValidator::validate(QString& input, int& /*pos*/) const {
  // Refused whole, as a line edit refuses typing past its maximum length.
  return input.toUtf8().size() <= max_bytes_ ? Acceptable : Invalid;
}

}  // namespace mindwick
