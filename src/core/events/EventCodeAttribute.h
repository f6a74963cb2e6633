#pragma once

/// Marks an enum as one of event codes: `types.AddEnum<LevelEventCode, EventCodeAttribute>()`.
struct EventCodeAttribute {};
