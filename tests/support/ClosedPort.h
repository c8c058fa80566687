#pragma once

#include <QtGlobal>

// A port on 127.0.0.1 that nothing listens on: bound by a server of the test, noted and closed
// again, so a connection to it is refused. Unlike a well-known port, this is known to be closed.
quint16 closedLocalPort();
