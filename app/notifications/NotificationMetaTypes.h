#pragma once

// Registers the types that notices carry across threads and into the views (the notice event and its
// lists, the message, the envelope lists) and the conversions the views need to hand in arrays of
// events or of tags. Idempotent and thread-safe; the notification classes call it themselves.
void registerNotificationMetaTypes();
