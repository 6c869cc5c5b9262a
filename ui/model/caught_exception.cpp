#include "ui/model/caught_exception.h"

#include <exception>

#include "base/exception.h"
#include "ui/model/ui_exceptions.h"

TCaughtException CaughtException() {
  TCaughtException caught;
  try {
    throw;
  } catch (const EResNotFound& e) {
    caught = {true, false, e.ClassName(), e.Message(), e.RaisedAt()};
  } catch (const EAbort& e) {
    caught = {true, true, e.ClassName(), e.Message(), nullptr};
  } catch (const Exception& e) {
    caught = {true, false, e.ClassName(), e.Message(), nullptr};
  } catch (const std::exception& e) {
    caught = {true, false, "Exception", e.what(), nullptr};
  } catch (...) {
    // Of no class that tells anything.
  }
  return caught;
}
