/** Turns a translation key and its parameters into the user's language. */
export type Translator = (key: string, params: Record<string, unknown>) => string;

/**
 * An engine failure the user should read: the message is a translation key
 * (beginning "QOR_CORE-ERROR-") and `details` holds its named parameters.
 */
export class CoreError extends Error {
    constructor(
        readonly key: string,
        readonly details: Record<string, unknown> = {},
    ) {
        super(key);
        this.name = new.target.name;
    }

    translatedMessage(translator: Translator): string {
        return translator(this.key, this.details);
    }

    /** The key, a blank and the details' JSON text in round brackets. */
    override toString(): string {
        return `${this.key} (${JSON.stringify(this.details)})`;
    }
}

export class InvalidTournamentStateError extends CoreError {
    static readonly KEY = 'QOR_CORE-ERROR-INVALID_TOURNAMENT_STATE';
}

export class LateCheckInNotPossibleError extends CoreError {
    static readonly KEY = 'QOR_CORE-ERROR-LATE_CHECK_IN_NOT_POSSIBLE';
}

export class NotEnoughEntriesError extends CoreError {
    static readonly KEY = 'QOR_CORE-ERROR-NOT_ENOUGH_ENTRIES';
}

export class NoNewRoundPossibleError extends CoreError {
    static readonly KEY = 'QOR_CORE-ERROR-NO_NEW_ROUND_POSSIBLE';
}

export class InvalidPouleSizeError extends CoreError {
    static readonly KEY = 'QOR_CORE-ERROR-INVALID_POULE_SIZE';
}

export class InvalidPoulesEntryCountError extends CoreError {
    static readonly KEY = 'QOR_CORE-ERROR-INVALID_POULES_ENTRY_COUNT';
}

const coreErrorKinds = [
    InvalidTournamentStateError,
    LateCheckInNotPossibleError,
    NotEnoughEntriesError,
    NoNewRoundPossibleError,
    InvalidPouleSizeError,
    InvalidPoulesEntryCountError,
];

/** The kind of the key, or the plain CoreError for a key this side does not know. */
export function coreErrorOf(key: string, details: Record<string, unknown> = {}): CoreError {
    const kind = coreErrorKinds.find((candidate) => candidate.KEY === key);
    return kind ? new kind(key, details) : new CoreError(key, details);
}
