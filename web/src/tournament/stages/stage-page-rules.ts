import type { StageState, TournamentState } from '../../engine';
import type { ModeCategory } from '../../engine/helpers/mode-config';

/** What the stage page's header and notice need to know of a stage among its discipline's stages. */
export interface StagePlace {
  readonly kind: ModeCategory;
  readonly state: StageState;
  /** The kinds of the discipline's stages, in stage order. */
  readonly kinds: readonly ModeCategory[];
  /** Where the stage stands among them. */
  readonly index: number;
}

/** A "back" entry of the overflow menu: the stage it opens, by its place, and its label. */
export interface BackEntry {
  readonly index: number;
  readonly label: string;
}

/** What the header offers besides the group tabs. */
export interface HeaderActions {
  readonly search: boolean;
  readonly switcher: boolean;
  /** The overflow menu's own entries; null without the menu. */
  readonly menu: { readonly back: readonly BackEntry[]; readonly endDiscipline: boolean } | null;
  /** The way to the next stage, where this is the discipline's last one. */
  readonly next: 'start-elimination' | 'create-choice' | 'create-elimination' | null;
}

const isLast = (place: StagePlace) => place.index === place.kinds.length - 1;

function backLabel(kind: ModeCategory): string {
  return kind === 'poules' ? 'TOURNAMENT-MENU-BACK_TO_POULES' : 'TOURNAMENT-MENU-BACK_TO_QUALIFICATION';
}

/** The stages before this one, the most recent first. */
function backEntries(place: StagePlace): BackEntry[] {
  return place.kinds
    .slice(0, place.index)
    .map((kind, index) => ({ index, label: backLabel(kind) }))
    .reverse();
}

/**
 * The header's actions: an elimination offers search, the view switcher and its menu; another running stage offers
 * search, the switcher for poules and a menu that also leads back to the last stage; the last stage of the discipline
 * that is no elimination offers the way on.
 */
export function headerActions(place: StagePlace, canFinishDiscipline: boolean, poulesOffered: boolean): HeaderActions {
  let search = false;
  let switcher = false;
  let menu: HeaderActions['menu'] = null;
  let next: HeaderActions['next'] = null;
  if (place.kind === 'elimination') {
    search = true;
    switcher = true;
    menu = { back: backEntries(place), endDiscipline: canFinishDiscipline };
  } else {
    if (place.state === 'running') {
      search = true;
      switcher = place.kind === 'poules';
      const last = place.kinds.length - 1;
      const toLast: BackEntry[] = isLast(place)
        ? []
        : [
            {
              index: last,
              label: place.kinds[last] === 'poules' ? 'TOURNAMENT-MENU-BACK_TO_POULES' : 'TOURNAMENT-MENU-BACK_TO_ELIMINATION',
            },
          ];
      menu = { back: [...toLast, ...backEntries(place)], endDiscipline: canFinishDiscipline };
    }
    if (isLast(place)) next = place.kind === 'poules' ? 'start-elimination' : poulesOffered ? 'create-choice' : 'create-elimination';
  }
  return { search, switcher, menu, next };
}

/** The one notice at the bottom of the stage page, if any. */
export type StageNotice =
  | { readonly kind: 'tournament-finished' }
  | { readonly kind: 'discipline-finished' }
  | { readonly kind: 'discipline-preview' }
  | { readonly kind: 'tournament-preview' }
  | { readonly kind: 'elimination-preview' }
  | { readonly kind: 'read-only'; readonly lastKind: ModeCategory };

/** The first notice that applies, in the order: tournament finished, discipline finished, previews, read-only. */
export function stageNotice(
  place: StagePlace,
  tournamentState: TournamentState,
  disciplineFinished: boolean,
  multiDiscipline: boolean,
): StageNotice | null {
  if (tournamentState === 'finished') return { kind: 'tournament-finished' };
  if (disciplineFinished) return { kind: 'discipline-finished' };
  if (place.state === 'ready' && place.kinds.length === 1) {
    return { kind: multiDiscipline ? 'discipline-preview' : 'tournament-preview' };
  }
  if (place.state === 'ready' && place.kinds.length > 1 && place.kind === 'elimination') return { kind: 'elimination-preview' };
  if (place.state === 'finished' && !isLast(place) && place.kinds.length > 0) {
    return { kind: 'read-only', lastKind: place.kinds[place.kinds.length - 1] };
  }
  return null;
}
