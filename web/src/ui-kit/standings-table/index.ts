export {
  isKnownRenderer,
  placeText,
  shownColumns,
  shownRows,
  standingsBlocks,
  standingsCell,
  standingsNumberFormats,
} from './standings-view';
export type { StandingsCell, StandingsNumberFormats } from './standings-view';
export { TournamentStandingsTableComponent } from './tournament-standings-table.component';
