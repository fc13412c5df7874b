import { DBPlayer } from '../../data/players/db-player';
import { LocalDBPlayer, type PlayerRef } from '../../data/players/local-db-player';
import { PlayerEntryMapper } from '../../data/players/player-entry-mapper';
import { LOCAL_PLAYER_DB } from '../../data/players/player-db-names';
import type { PlayerItem } from '../../data/players/player-item';

export type AddPlayerStep = 'search' | 'search-details' | 'edit';

/** What the add dialog needs of the player databases. */
export interface AddPlayerLookup {
  getLocalPlayer(id: string): LocalDBPlayer | undefined;
  getLocalPlayerByRefs(refs: readonly PlayerRef[]): LocalDBPlayer | undefined;
  getPlayer(source: string, id: string): LocalDBPlayer | DBPlayer | undefined;
  newPlayerId(): Promise<string>;
}

export interface AddPlayerState {
  step: AddPlayerStep;
  /** The federation record chosen in the search. */
  selection?: DBPlayer;
  /** The player in the form. */
  player?: LocalDBPlayer;
}

/** The add dialog's steps: find a player, see the federation record, edit; what each choice leads to. */
export class AddPlayerFlow {
  constructor(
    private readonly lookup: AddPlayerLookup,
    private readonly linking: boolean,
  ) {}

  /** With linking off there is nothing to search: an empty new player. */
  async start(): Promise<AddPlayerState> {
    if (this.linking) return { step: 'search' };
    return { step: 'edit', player: LocalDBPlayer.withoutRef(await this.lookup.newPlayerId()) };
  }

  /** "Without Database": the typed text as a new player's name. */
  async withoutDatabase(query: string): Promise<AddPlayerState> {
    const id = await this.lookup.newPlayerId();
    return { step: 'edit', player: LocalDBPlayer.fromSimplePlayer(id, PlayerEntryMapper.fromString(query.trim())) };
  }

  /** A local player is edited; a federation record is edited through the local player linked to it, else shown. */
  choose(item: PlayerItem): AddPlayerState {
    if (item.source === LOCAL_PLAYER_DB) {
      const local = this.lookup.getLocalPlayer(item._id);
      if (!local) throw new Error('Local player not found');
      return { step: 'edit', player: local };
    }
    const source = item.source ?? '';
    const linked = this.lookup.getLocalPlayerByRefs([{ source, _id: item._id }]);
    if (linked) return { step: 'edit', player: linked };
    const record = this.lookup.getPlayer(source, item._id);
    if (!DBPlayer.isExternalDBPlayer(record)) throw new Error('External player not found');
    return { step: 'search-details', selection: record };
  }

  /** After a save: with add-another a fresh start, else nothing (the dialog closes). */
  async afterSave(addAnother: boolean): Promise<AddPlayerState | undefined> {
    return addAnother ? this.start() : undefined;
  }

  async next(state: AddPlayerState): Promise<AddPlayerState> {
    if (state.step === 'search' && state.selection) return { step: 'search-details', selection: state.selection };
    if (state.step === 'search-details' && state.selection) {
      return { step: 'edit', selection: state.selection, player: LocalDBPlayer.fromDBPlayer(await this.lookup.newPlayerId(), state.selection) };
    }
    return state;
  }
}
