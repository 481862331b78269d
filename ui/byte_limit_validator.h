// ByteLimitValidator: lets a line edit take text only while its UTF-8 form
// fits a byte budget, so that a field stops taking input once it holds as
// much as the column it is saved to. Text set by the program is not checked
// (Qt does not validate setText); whoever saves it still cuts it. UI thread
// only, like the line edit it serves.
#ifndef MINDWICK_UI_BYTE_LIMIT_VALIDATOR_H_
#define MINDWICK_UI_BYTE_LIMIT_VALIDATOR_H_

#include <QValidator>

namespace mindwick {

class ByteLimitValidator : public QValidator {
 public:
  ByteLimitValidator(int max_bytes, QObject* parent) : QValidator(parent), max_bytes_(max_bytes) {}

  State validate(QString& input, int& pos) const override;

 private:
  int max_bytes_;
};

}  // namespace mindwick

#endif  // MINDWICK_UI_BYTE_LIMIT_VALIDATOR_H_
