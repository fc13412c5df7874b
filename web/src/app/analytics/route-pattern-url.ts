import type { RouterStateSnapshot } from '@angular/router';

/**
 * The page address as the route table's patterns ("/:tournamentId/settings"), so that no id in the address is
 * reported; the current address when no level of the route has a path.
 */
export function routePatternUrl(state: RouterStateSnapshot, location: Location): string {
  const paths: string[] = [];
  for (let route = state.root.firstChild; route !== null; route = route.firstChild) {
    const path = route.routeConfig?.path;
    if (path) paths.push(path);
  }
  return paths.length === 0 ? location.href : `${location.protocol}//${location.host}/${paths.join('/')}`;
}
