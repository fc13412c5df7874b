import { EntryId } from './ids';

/** What the federation knows of a player: club and licence number. */
export interface SportPlayerDetails {
    verein: string;
    spielerpass: string;
}

/** Keyed by the id the player's entries carry. */
export type SportPlayerDetailsMap = Record<EntryId, SportPlayerDetails>;

/** One group's results in the sport format. */
export interface SportXMLDocument {
    /** The document's `disziplin` name. */
    disciplineName: string;
    xml: string;
}
