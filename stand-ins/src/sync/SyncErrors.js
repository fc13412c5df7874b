// Failures of synchronisation, each with the text the app is shown.
export class InvalidSyncInput extends Error {
  constructor(message) {
    super(message);
    this.name = 'InvalidSyncInput';
  }
}

// The tournament is kept for another user.
export class WrongUser extends Error {
  constructor() {
    super('QOR-WRONG-USER');
    this.name = 'WrongUser';
  }
}

// Storing the transactions would fork or break the stored chain of the tournament.
export class ChainConflict extends Error {
  constructor(detail) {
    super(`Conflict: ${detail}`);
    this.name = 'ChainConflict';
  }
}
