/*
 * Keeps the message with its UTF-8 copy, which what() returns.
 */
#include "platform/Exception.h"

#include <utility>

Exception::Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}
