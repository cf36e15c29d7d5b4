#pragma once
// The table message set's script surface: ids, packed-field helpers and every
// record by field name (once per process).
void registerQARVUdpSocketMsgBindings();
