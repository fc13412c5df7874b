import { Injectable } from '@angular/core';
import { BehaviorSubject } from 'rxjs';

import { loadOrCreateMachineId } from './machine-id';

/**
 * The installation's machine id and whether the application is ready. Made at
 * start, so every row and synchronisation message carries the id, also those
 * written before the first guarded route (the sign-in page never passes the
 * ready guard).
 */
@Injectable({ providedIn: 'root' })
export class AppStateService {
  private readonly machineIdValue = new BehaviorSubject<string>(loadOrCreateMachineId(localStorage));
  private readonly readyValue = new BehaviorSubject<boolean>(false);

  readonly machineId = this.machineIdValue.asObservable();
  readonly applicationReady = this.readyValue.asObservable();

  get currentMachineId(): string {
    return this.machineIdValue.value;
  }

  get isApplicationReady(): boolean {
    return this.readyValue.value;
  }

  markApplicationReady(): void {
    this.readyValue.next(true);
  }
}
