/*
 * Finds out what the exception being handled is by throwing it again and catching it by type, and
 * returns its details as a plain record.
 */
#include "ui/model/caught_exception.h"

#include <exception>

#include "base/exception.h"
#include "ui/model/ui_exceptions.h"

TCaughtException CaughtException() {
  TCaughtException caught;
  try {
    // With no exception being handled, this would end the program through std::terminate.
    throw;
  } catch (const Exception& e) {
    caught.known = true;
    caught.silent = dynamic_cast<const EAbort*>(&e) != nullptr;
    caught.className = e.ClassName();
    caught.message = e.Message();
    if (const auto* missing = dynamic_cast<const EResNotFound*>(&e))
      caught.raisedAt = missing->RaisedAt();
  } catch (const std::exception& e) {
    caught.known = true;
    caught.className = "Exception";
    caught.message = e.what();
  } catch (...) {
    // Of no class that tells anything.
  }
  return caught;
}
