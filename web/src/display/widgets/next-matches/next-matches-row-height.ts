import type { DisplayScreen } from '../../../config/display/qor-display-config';
import { readControlValue } from '../resolve-widget-options';
import type { WidgetControlValues } from '../widget-definition';
import { NEXT_MATCHES_WIDGET } from '../widget-definitions';

/**
 * Upcoming matches take the row height of the screen's running matches, as their remote control sets it, so the
 * two tables line up; without such a widget, or outside a screen, their own.
 */
export function nextMatchesRowHeight(
  screen: DisplayScreen | undefined,
  controlValues: WidgetControlValues | undefined,
  ownRowHeight: unknown,
): number {
  const own = readControlValue(undefined, '', 'rowHeight', NEXT_MATCHES_WIDGET, ownRowHeight) as number;
  const currentMatches = screen?.widgets.find((widget) => widget.type === 'current-matches');
  if (!currentMatches) return own;
  return readControlValue(controlValues, currentMatches._id, 'rowHeight', NEXT_MATCHES_WIDGET, own) as number;
}
