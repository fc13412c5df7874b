import { TestBed } from '@angular/core/testing';
import { firstValueFrom } from 'rxjs';

import { AppStateService } from './app-state.service';
import { MACHINE_ID_KEY } from './machine-id';

afterEach(() => {
  TestBed.resetTestingModule();
  localStorage.clear();
});

describe('AppStateService', () => {
  it.each([
    ['no stored id', null],
    ['an empty stored id', ''],
  ])('with %s draws 21 of the 64 symbols and stores them when it is made', (_, stored) => {
    if (stored !== null) localStorage.setItem(MACHINE_ID_KEY, stored);
    const machineId = TestBed.inject(AppStateService).currentMachineId;
    expect(machineId).toMatch(/^[A-Za-z0-9_-]{21}$/);
    expect(localStorage.getItem(MACHINE_ID_KEY)).toBe(machineId);
  });

  it('reads the stored id back unchanged at the next start', async () => {
    const first = TestBed.inject(AppStateService).currentMachineId;
    TestBed.resetTestingModule();
    const next = TestBed.inject(AppStateService);
    expect(await firstValueFrom(next.machineId)).toBe(first);
  });

  it('is ready only once marked ready, keeping its id', async () => {
    const state = TestBed.inject(AppStateService);
    const machineId = state.currentMachineId;
    expect(await firstValueFrom(state.applicationReady)).toBe(false);
    state.markApplicationReady();
    expect(await firstValueFrom(state.applicationReady)).toBe(true);
    expect(state.currentMachineId).toBe(machineId);
  });
});
