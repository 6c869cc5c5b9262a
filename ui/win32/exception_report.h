// Where a window reports an exception that escapes one of its handlers.
#pragma once

class TExceptionReport {
 public:
  // Reports the exception being handled; called only inside a catch block.
  virtual void ReportException() noexcept = 0;

 protected:
  ~TExceptionReport() = default;
};
