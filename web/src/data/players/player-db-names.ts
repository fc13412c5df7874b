/** The name of the user's own player list among the player databases. */
export const LOCAL_PLAYER_DB = 'local';

/** Organisation player databases of this kind are replicas on this device; the default when none is named. */
export const REPLICATED_PLAYER_DB_TYPE = 'couchdb';
