import { DisplayConfigService } from '../../config/display/display-config.service';
import type { QorDisplayConfig } from '../../config/display/qor-display-config';
import { GLOBAL_CONTROL_GROUP, SCREEN_CONTROL_GROUP } from '../widgets/widget-definition';

// "global" would share the storage key of the global control group; the two widget ids are control groups.
const RESERVED_SCREEN_IDS = new Set(['global']);
const RESERVED_WIDGET_IDS = new Set([GLOBAL_CONTROL_GROUP, SCREEN_CONTROL_GROUP]);

/**
 * True for a configuration every window may take: it passes the configuration check, and its screen and widget
 * ids neither repeat nor take a name the control values use for themselves. Fails with the reason otherwise.
 */
export function checkDisplayConfig(document: unknown): document is QorDisplayConfig {
  DisplayConfigService.validateConfig(document);
  const screenIds = new Set<string>();
  for (const screen of (document as QorDisplayConfig).screens) {
    refuseId('screen', screen._id, screenIds, RESERVED_SCREEN_IDS);
    const widgetIds = new Set<string>();
    for (const widget of screen.widgets) refuseId('widget', widget._id, widgetIds, RESERVED_WIDGET_IDS);
  }
  return true;
}

function refuseId(kind: string, id: unknown, seen: Set<string>, reserved: ReadonlySet<string>): void {
  if (typeof id !== 'string' || id === '') throw new Error(`A ${kind} without an id`);
  if (reserved.has(id)) throw new Error(`The ${kind} id "${id}" is reserved`);
  if (seen.has(id)) throw new Error(`The ${kind} id "${id}" is used twice`);
  seen.add(id);
}
